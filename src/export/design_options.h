// The design options of korvel-export, read as the Manuscript Design dialog reads its fields:
// the same validators with the same messages, the same reader of lengths, the same Fill page.
#pragma once

#include <string>
#include <vector>

#include "export/arguments.h"
#include "layout/design.h"
#include "units/distance.h"

// Applies `edits` to `design` in the order given, lengths without a unit in `unit`. False, with
// the one-line reason in `error`, at the first text its field's validator refuses.
bool ApplyDesignEdits(const std::vector<DesignEdit>& edits, UnitCode unit, ManuscriptDesign& design,
                      std::string& error);

// Reads the length `given` to `option` as the dialog's length fields read it, without a unit in
// `unit`. False, with the one-line reason in `error`, when their validator refuses it.
bool ReadLength(const std::string& option, const std::string& given, UnitCode unit, Distance& field,
                std::string& error);

// Runs the Fill page calculations `fills` names, in order, on `page`. A calculation with nothing
// to share leaves the design as it is and adds a note to `notes`. False, with the reason in
// `error`, when the count it gives is one the dialog's OK would refuse.
bool ApplyFills(const std::vector<std::string>& fills, const PaperSize& page, UnitCode unit,
                ManuscriptDesign& design, std::vector<std::string>& notes, std::string& error);

// False, with what to give in `error`, when the staves or systems of `design` run into one
// another (CheckSystemSpacing) and its style or spacing is not the one of `stored`: only the
// command line's changes are refused, lengths named in `unit`.
bool SpacingChangeIsSound(const ManuscriptDesign& stored, const ManuscriptDesign& design,
                          UnitCode unit, std::string& error);

// The message a validator shows for a refused text, or empty when it accepts the text.
class TValidator;
std::string RefusalOf(TValidator& validator, const std::string& text);

// Whether a window shows each of its texts whole: every label, button, radio button, check box,
// group title, list entry and tab title measured with its control's font against the room its
// control gives it, and a text wrapped onto a second line where its control is one line high.
#pragma once

#include <QString>

#include <string>
#include <vector>

class QLabel;
class QWidget;

// `text` as it is drawn: "&&" an ampersand, a single "&" the mnemonic's mark, not drawn.
QString WithoutMnemonic(QString text);
// Whether `label`'s text wraps onto a second line at the width it has.
bool WrapsOntoASecondLine(const QLabel& label);
// Every text `window` shows that is cut or wrapped, each said in a line ("\"Recher…\" needs 80
// pixels across of 64"), and every control of it that lies outside it.
std::vector<std::string> CutTexts(const QWidget& window);

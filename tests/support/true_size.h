// Checks that a drawn preview shows its staves at true size: each line where its millimetres
// fall at the given pixels per millimetre.
#pragma once

class QImage;

// The three staves of five lines each that a design of three staves with the default spacing
// and margins gives, on a page `pageWidthMm` wide, drawn in `image` at `pixelsPerMmX` across and
// `pixelsPerMmY` down, from the page's top left corner at the image's.
void ExpectThreeStavesAtTrueSize(const QImage& image, double pageWidthMm, double pixelsPerMmX,
                                 double pixelsPerMmY);

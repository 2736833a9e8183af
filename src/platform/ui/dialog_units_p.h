// Inside the platform: a dialog template's font, and its dialog units turned into pixels.
#pragma once

#include <QFont>
#include <QRect>

struct DialogTemplate;

// The template's font, or the application font at the same size when the system lacks it.
QFont DialogFont(const DialogTemplate& dialog);

// Dialog units: a quarter of the average character width across, an eighth of the height down.
struct BaseUnits {
    int x;
    int y;
};

BaseUnits BaseUnitsOf(const QFont& font);

QRect ToPixels(const BaseUnits& units, int x, int y, int cx, int cy);

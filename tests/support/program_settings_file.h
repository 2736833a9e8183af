// A settings file beside the program, in a temporary folder of its own: the file the settings
// tests read and write.
#pragma once

#include <QDir>
#include <string>

#include "support/temp_folder.h"

struct Beside {
    static constexpr char kName[] = "korvel.ini";
    TempFolder temp;
    std::string program = temp.Path() + "program/";
    std::string file = program + kName;

    explicit Beside(const std::string& text) {
        QDir().mkpath(QString::fromStdString(program));
        temp.Write(file, text);
    }
};

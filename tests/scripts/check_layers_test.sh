#!/usr/bin/env bash
# Tries scripts/check-layers on copies of src/, each with one wrong include or link planted at a
# different depth: the untouched copy must pass, and every planted copy must fail naming the plant.
set -euo pipefail
source_dir=$1

# file in the copy | line appended to it | what the check's report must say
cases=(
  'src/layout/fill_page.cpp|#include "app/main_window.h"|src/layout/fill_page.cpp: includes "app/main_window.h"'
  'src/app/dialogs/fit_question.cpp|#include "app/main_window.h"|src/app/dialogs/fit_question.cpp: includes "app/main_window.h"'
  'src/app/dialogs/length_box.h|#include "settings/settings_file.h"|src/app/dialogs/length_box.h: includes "settings/settings_file.h"'
  'src/drawing/staff_paper.cpp|#include "app/dialogs/fit_question.h"|src/drawing/staff_paper.cpp: includes "app/dialogs/fit_question.h"'
  'src/layout/stave_geometry.cpp|#include "drawing/staff_paper.h"|src/layout/stave_geometry.cpp: includes "drawing/staff_paper.h"'
  'src/layout/staff_style.h|#include "app/dialogs/fit_question.h"|src/layout/staff_style.h: includes "app/dialogs/fit_question.h"'
  'src/units/validator.h|#include "app/dialogs/length_box.h"|src/units/validator.h: includes "app/dialogs/length_box.h"'
  'src/units/validator.cpp|#include <QLineEdit>|src/units/validator.cpp: includes <QLineEdit> of QtWidgets'
  'src/resources/ids.h|#include "units/distance.h"|src/resources/ids.h: includes "units/distance.h"'
  'src/platform/core/types.h|#include "platform/ui/window.h"|src/platform/core/types.h: includes "platform/ui/window.h"'
  'src/platform/cups/module/libcups_requests.cpp|#include "platform/draw/dc.h"|libcups_requests.cpp: includes "platform/draw/dc.h"'
  'src/export/export_run.cpp|#include <QWidget>|src/export/export_run.cpp: includes <QWidget> of QtWidgets'
  'src/layout/fill_page.cpp|#include "platform/draw/page_drawing_p.h"|src/layout/fill_page.cpp: includes "platform/draw/page_drawing_p.h", a header private to the platform'
  'src/units/distance_text.cpp|#include <QString>|src/units/distance_text.cpp: includes <QString> of QtCore'
  'src/layout/pages/page_frame.h|#pragma once|src/layout/pages: a folder the layering check does not know'
  'src/units/CMakeLists.txt|target_link_libraries(korvel_units PUBLIC korvel_platform_ui)|korvel_units (src/units) links korvel_platform_ui'
  'src/app/dialogs/CMakeLists.txt|target_link_libraries(korvel_dialogs PUBLIC korvel_app_core)|korvel_dialogs (src/app/dialogs) links korvel_app_core'
  'src/layout/CMakeLists.txt|target_link_libraries(korvel_layout PUBLIC korvel_drawing)|korvel_layout (src/layout) links korvel_drawing'
  'src/drawing/CMakeLists.txt|target_link_libraries(korvel_drawing PUBLIC Qt6::Widgets)|korvel_drawing (src/drawing) links Qt6::Widgets'
  'src/export/CMakeLists.txt|target_link_libraries(korvel-export PRIVATE Qt6::Widgets)|korvel-export (src/export) links Qt6::Widgets'
  'src/platform/draw/CMakeLists.txt|target_link_libraries(korvel_platform_draw PUBLIC Cups::Cups)|korvel_platform_draw (src/platform/draw) links Cups::Cups'
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the sources and the check, with the line appended to the file (none for the untouched).
copy_with() {
  rm -rf "$work/tree" && mkdir -p "$work/tree/scripts"
  cp -r "$source_dir/src" "$work/tree/" && cp "$source_dir/scripts/check-layers" "$work/tree/scripts/"
  if [[ -n $1 ]]; then
    mkdir -p "$(dirname "$work/tree/$1")" && printf '\n%s\n' "$2" >>"$work/tree/$1"
  fi
}

run_check() { "$work/tree/scripts/check-layers"; }
source "$(dirname "$0")/planted_faults.sh"
try_planted_faults check-layers lines

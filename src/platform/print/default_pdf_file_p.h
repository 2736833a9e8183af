// The PDF file a print goes to when the user has not named one.
#pragma once

#include <QString>

// In the documents folder (the home folder when there is none), named after the document.
QString DefaultPdfFileFor(const QString& title);

// Inside the platform: the pictures of icon resources.
#pragma once

#include <QIcon>
#include <QPixmap>

QIcon IconFromResource(int id);
QPixmap PixmapFromResource(int id, int size);

#pragma once
// Reading an engineer's photo for the sheets and the entry page's thumbnail:
// turned by its EXIF orientation, and decoded no larger than it is shown.
#include <QImage>
#include <QSize>
#include <QString>

// The photo, or a null image when the file cannot be read as a picture. A
// JPEG larger than bound is decoded scaled down into it (aspect kept); a
// format that decodes only whole (PNG) is read whole, past the reader's
// default memory limit if need be.
QImage ReadPhoto(const QString& file, QSize bound);

// The photo's size as it is shown (after its EXIF orientation), or an empty
// size when the file cannot be read as a picture.
QSize PhotoSize(const QString& file);

#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The window's pictures, rendered from their SVGs while building at the sides
// they are shown at on screens scaled 1, 1.25, 1.5, 2 and 3 times, and kept as
// raw pixels: showing one reads no image format, so starting the program
// loads neither Qt Svg nor any image format plugin. `name` is the SVG's name
// without its extension (":/pictures/<name>/<side>" holds each side).

// The picture `side` device pixels square: the one rendered at that side, or
// else the nearest rendered one scaled (a screen scale nobody rendered for).
// With halfRight, the one rendered half a pixel to the right in an image a
// pixel wider where the build rendered it so, else the plain one.
QImage Picture(const QString &name, int side, bool halfRight = false);

// Every rendered side of the picture, for the icon to pick from.
QIcon PictureIcon(const QString &name);

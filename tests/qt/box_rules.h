#pragma once
// What must hold of a message box or the secondary window as it comes up over a main window
// drawn at `factor`: a box's text and buttons at the factor (within a pixel), its buttons without
// icons; either inside the screen's work area, frame and all.

#include <QStringList>

class QWidget;

QStringList boxFaults(QWidget& box, double factor);

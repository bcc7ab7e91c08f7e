#pragma once
// One offscreen screen large enough for the largest zoom (the offscreen platform's own is
// 800 x 600), in device pixels times QT_SCALE_FACTOR. Call before making the QApplication.

class QTemporaryDir;

// Writes the screen's description into `dir` and points the platform at it; false on failure.
bool useLargeScreen(const QTemporaryDir& dir);

#pragma once
// One offscreen screen large enough for the largest zoom (the offscreen platform's own is
// 800 x 600), in device pixels times QT_SCALE_FACTOR. Call before making the QApplication.

class QTemporaryDir;

// Writes the screen's description into `dir` and points the platform at it; false on failure.
bool useLargeScreen(const QTemporaryDir& dir);

// QTEST_MAIN on that screen.
#define QTEST_MAIN_ON_A_LARGE_SCREEN(TestObject) \
  int main(int argc, char** argv) {              \
    QTemporaryDir dir;                           \
    if (!useLargeScreen(dir)) return 1;          \
    QApplication app(argc, argv);                \
    TestObject test;                             \
    QTEST_SET_MAIN_SOURCE_PATH                   \
    return QTest::qExec(&test, argc, argv);      \
  }

#pragma once
// The project's source folder as the build knew it: tests that check a
// document kept beside the code read it from there.
#include <QString>

QString ProjectSourceFolder();

#pragma once
// Numbers that name one state of some contents, for caches kept from one
// operation to the next: each call gives a value that no earlier call in
// the process gave, so a cache that remembers the generation it was made
// for never takes a new object, or new contents, for the ones it knew.
#include <QtGlobal>

quint64 NewGeneration();

#pragma once
// The pages of the index lists' tab widget (pgcWordLists), in their order.
enum TIndexPage { pgRom = 0, pgChar = 1, pgDef = 2 };

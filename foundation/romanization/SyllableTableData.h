#pragma once
// The toneless syllables of Mandarin (424, ü written v) and of Cantonese in
// Yale spelling (695), each list separated by single spaces.
const char* PinyinSyllableList();
const char* YaleSyllableList();

#!/usr/bin/python3
"""Cuts a UTF-8 text with jieba's dictionary alone (no HMM guesses for
words it does not list) and writes, one per line and in order, every token
that holds a CJK ideograph (U+4E00..U+9FBB): the peer cut that the
segmentation quality benchmark compares the import's words with.

Usage: jieba-cut.py TEXT OUTPUT
"""
import logging
import os
import re
import sys

import jieba

CJK = re.compile("[\u4e00-\u9fbb]")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    jieba.setLogLevel(logging.WARNING)
    with open(sys.argv[1], encoding="utf-8") as source:
        text = source.read()
    with open(sys.argv[2] + ".tmp", "w", encoding="utf-8") as out:
        for token in jieba.cut(text, HMM=False):
            if CJK.search(token):
                out.write(token + "\n")
    os.replace(sys.argv[2] + ".tmp", sys.argv[2])


if __name__ == "__main__":
    main()

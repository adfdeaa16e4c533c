#!/usr/bin/env bash
# Builds the Chinese texts the import benchmarks, the segmentation quality
# benchmark and the integration tests read, into build/bench-corpus/
# (nothing of it is committed):
# - corpus.txt (about 3 MB): the zh_CN manual pages of Debian's
#   manpages-zh, stripped of roff requests and escapes;
# - fortunes.txt (about 2 MB): the Chinese sayings, stories and notes of
#   Debian's fortunes-zh, stripped of terminal colour codes;
# each keeping only the lines that hold Chinese, and each with its cut by
# jieba's dictionary (python3-jieba, tools/benchcorpus/jieba-cut.py) beside
# it as NAME.jieba.txt. The packages are fetched without being installed.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/bench-corpus
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Unpacks Debian package $1 into $work/$1.
unpack() {
    (cd "$work" && apt-get download "$1" >/dev/null)
    dpkg -x "$work/$1"_*.deb "$work/$1"
}

keep_chinese() {
    grep -P '[\x{4E00}-\x{9FBB}]' || true
}

if [ ! -s "$out/corpus.txt" ]; then
    unpack manpages-zh
    find "$work/manpages-zh/usr/share/man/zh_CN" -type f -name '*.gz' | sort | while read -r page; do
        zcat "$page"
    done |
        # roff requests, then font and character escapes, then lines with CJK.
        sed -e '/^[.'"'"']/d' -e 's/\\f[A-Z0-9(]\{1,3\}//g' -e 's/\\(..//g' -e 's/\\[-&e|^ ]//g' -e 's/\\\*.//g' |
        keep_chinese > "$out/corpus.txt.tmp"
    mv "$out/corpus.txt.tmp" "$out/corpus.txt"
fi

if [ ! -s "$out/fortunes.txt" ]; then
    unpack fortunes-zh
    # The colour codes, then the "%" lines between the fortunes.
    sed -e 's/\x1b\[[0-9;]*m//g' -e '/^%$/d' "$work/fortunes-zh/usr/share/games/fortunes/chinese" |
        keep_chinese > "$out/fortunes.txt.tmp"
    mv "$out/fortunes.txt.tmp" "$out/fortunes.txt"
fi

for name in corpus fortunes; do
    if [ ! -s "$out/$name.jieba.txt" ] || [ "$out/$name.txt" -nt "$out/$name.jieba.txt" ]; then
        # Debian's own Python, which has python3-jieba.
        /usr/bin/python3 tools/benchcorpus/jieba-cut.py "$out/$name.txt" "$out/$name.jieba.txt"
    fi
    echo "bench corpus: $(wc -c < "$out/$name.txt") bytes in $out/$name.txt, jieba's cut in $out/$name.jieba.txt"
done

#!/usr/bin/env bash
# Builds the Chinese text the import benchmark and integration test read:
# the zh_CN manual pages of Debian's manpages-zh, fetched without being
# installed, stripped of roff requests and escapes, keeping the lines that
# hold Chinese. Writes build/bench-corpus/corpus.txt (about 3 MB); nothing
# of it is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/bench-corpus
mkdir -p "$out"
[ -s "$out/corpus.txt" ] && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download manpages-zh >/dev/null)
dpkg -x "$work"/manpages-zh_*.deb "$work/root"
find "$work/root/usr/share/man/zh_CN" -type f -name '*.gz' | sort | while read -r page; do
    zcat "$page"
done |
    # roff requests, then font and character escapes, then lines with CJK.
    sed -e '/^[.'"'"']/d' -e 's/\\f[A-Z0-9(]\{1,3\}//g' -e 's/\\(..//g' -e 's/\\[-&e|^ ]//g' -e 's/\\\*.//g' |
    grep -P '[\x{4E00}-\x{9FBB}]' > "$out/corpus.txt.tmp" || true
mv "$out/corpus.txt.tmp" "$out/corpus.txt"
echo "bench corpus: $(wc -c < "$out/corpus.txt") bytes in $out/corpus.txt"

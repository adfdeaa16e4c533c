// Writes the Cantonese readings the character data builder reads, from the
// npm package to-jyutping:
//   cantonese-words.txt  every distinct traditional headword of CC-CEDICT
//                        with its Jyutping in context, one syllable with
//                        tone per character ("中國<TAB>zung1 gwok3"); a
//                        headword some character of which gets no single
//                        syllable is left out.
//   cantonese-chars.txt  every character of those headwords and of
//                        U+4E00..U+9FFF with its candidate syllables, most
//                        likely first ("會<TAB>wui5 wui6 wui2 ...");
//                        candidates of more than one syllable are left out.
// Usage: node cantonese-readings.mjs <to-jyutping folder> <cedict_ts.u8> <output folder>
import { readFileSync, writeFileSync, renameSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [packageDir, cedictPath, outDir] = process.argv.slice(2);
if (!outDir) {
	console.error("usage: node cantonese-readings.mjs <to-jyutping folder> <cedict_ts.u8> <output folder>");
	process.exit(2);
}
const ToJyutping = (await import(pathToFileURL(resolve(packageDir, "dist/index.mjs")).href)).default;

const isSyllable = s => /^[a-z]+[1-6]$/.test(s);

// The traditional headwords, each once, in file order.
const headwords = [];
const seen = new Set();
for (const line of readFileSync(cedictPath, "utf8").split("\n")) {
	if (line.startsWith("#") || !line.includes("[")) continue;
	const traditional = line.split(" ", 1)[0];
	if (traditional && !seen.has(traditional)) {
		seen.add(traditional);
		headwords.push(traditional);
	}
}

const words = [];
const chars = new Set();
for (const word of headwords) {
	const readings = ToJyutping.getJyutpingList(word);
	for (const [ch] of readings) chars.add(ch);
	if (readings.every(([, jyutping]) => jyutping && isSyllable(jyutping)))
		words.push(`${word}\t${readings.map(([, jyutping]) => jyutping).join(" ")}`);
}
for (let code = 0x4e00; code <= 0x9fff; code++) chars.add(String.fromCodePoint(code));

const candidates = [];
for (const ch of [...chars].sort()) {
	const [[, list] = [ch, []]] = ToJyutping.getJyutpingCandidates(ch);
	const single = list.filter(isSyllable);
	if (single.length > 0) candidates.push(`${ch}\t${single.join(" ")}`);
}

// Written beside the final name and renamed, so an interrupted run leaves
// no half file that a later run would take as done.
function writeLines(name, lines) {
	const path = join(outDir, name);
	writeFileSync(path + ".part", lines.join("\n") + "\n");
	renameSync(path + ".part", path);
}
writeLines("cantonese-words.txt", words);
writeLines("cantonese-chars.txt", candidates);
console.log(`cantonese-readings: ${words.length} of ${headwords.length} headwords, ${candidates.length} characters`);

#!/usr/bin/python3
"""Builds the music and sound effects from the sox recipes in content/audio/*.recipe.

Usage: build.py REPO_ROOT [RECIPE...]
Each recipe is rendered with sox alone (its synth and effects) into resources/Audio/<name>.<format>.
sox runs in its repeatable mode (-R), so the same recipe gives the same bytes.

Recipe lines (# at the start or after a space starts a comment):
  name NAME            the clip's resource name (Audio/NAME)
  format ogg|wav       output format; ogg is Vorbis at the quality given by `quality`
  quality Q            Vorbis quality, 0..10 (default 3)
  rate HZ              sample rate (mono); default 22050
  bpm N, beats N       tempo and beats per bar
  bars N               the clip's length in bars (or `length SECONDS`)
  loop true|false      true: the sound rendered past the end (note releases, reverb) is mixed
                       back onto the start, so the clip loops without a seam
  tail SECONDS         how long to render past the end (default 4)
  voice NAME WAVE GAIN ATTACK RELEASE [decay] [-- EFFECTS]
                       an instrument: a sox synth wave (sine, triangle, pluck, ...), its gain,
                       fade-in and release in seconds; `decay` fades over the whole note (bells);
                       EFFECTS are sox effects applied to each note
  seq VOICE BAR.BEAT: TOKENS
                       notes of VOICE from bar BAR (1-based), beat BEAT (1-based, may be a
                       fraction); each token is NOTE[+NOTE...]/BEATS (e.g. F3+A3+C4/4, C5/0.5)
                       or r/BEATS for a rest; `|` is ignored (bar lines for the reader)
  layer SECONDS: ARGS  a raw sound at that time: ARGS are what follows `sox -n out` (synth, effects)
  master: EFFECTS      sox effects applied to the whole mix before the loop fold (reverb, eq)
  final: EFFECTS       sox effects applied last (gain, fades)
"""
import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

COMMENT = re.compile(r"(^|\s)#.*$")   # a '#' after a space; C#4 is a note
NOTE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
SEMITONE = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def frequency(note, where):
    match = NOTE.match(note)
    if not match:
        sys.exit(f"audio: {where}: '{note}' is not a note like A4, F#3 or Bb2")
    letter, accidental, octave = match.groups()
    steps = SEMITONE[letter.upper()] + {"#": 1, "b": -1, "": 0}[accidental]
    steps += (int(octave) - 4) * 12
    return 440.0 * 2 ** (steps / 12)


class Recipe:
    def __init__(self, path):
        self.path = path
        self.name = path.stem
        self.format = "wav"
        self.quality = 3
        self.rate = 22050
        self.bpm = 80.0
        self.beats = 4
        self.bars = None
        self.length = None
        self.loop = False
        self.tail = 4.0
        self.voices = {}
        self.events = []   # (start seconds, list of sox arguments after `-n out`)
        self.master = []
        self.final = []
        for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            line = COMMENT.sub("", raw).strip()
            if line:
                self.parse(line, f"{path.name}:{number}")
        if self.length is None:
            if self.bars is None:
                sys.exit(f"audio: {path.name}: give `bars` or `length`")
            self.length = self.bars * self.beats * self.beat_seconds()

    def beat_seconds(self):
        return 60.0 / self.bpm

    def parse(self, line, where):
        head, _, rest = line.partition(" ")
        rest = rest.strip()
        if head in ("master:", "final:"):
            getattr(self, head[:-1]).extend(shlex.split(rest))
        elif head == "name":
            self.name = rest
        elif head == "format":
            self.format = rest
        elif head in ("quality", "rate", "beats", "bars"):
            setattr(self, head, int(rest))
        elif head in ("bpm", "length", "tail"):
            setattr(self, head, float(rest))
        elif head == "loop":
            self.loop = rest.lower() == "true"
        elif head == "voice":
            self.parse_voice(rest, where)
        elif head == "seq":
            self.parse_seq(rest, where)
        elif head == "layer":
            at, _, args = rest.partition(":")
            self.events.append((float(at), shlex.split(args)))
        else:
            sys.exit(f"audio: {where}: unknown line '{head}'")

    def parse_voice(self, rest, where):
        head, _, effects = rest.partition("--")
        fields = head.split()
        if len(fields) < 5:
            sys.exit(f"audio: {where}: voice NAME WAVE GAIN ATTACK RELEASE [decay] [-- EFFECTS]")
        self.voices[fields[0]] = {
            "wave": fields[1], "gain": float(fields[2]), "attack": float(fields[3]),
            "release": float(fields[4]), "decay": "decay" in fields[5:],
            "effects": shlex.split(effects),
        }

    def parse_seq(self, rest, where):
        head, _, tokens = rest.partition(":")
        voice_name, position = head.split()
        if voice_name not in self.voices:
            sys.exit(f"audio: {where}: voice '{voice_name}' is not declared")
        voice = self.voices[voice_name]
        bar, _, beat = position.partition(".")
        cursor = (int(bar) - 1) * self.beats + (float(beat) - 1 if beat else 0.0)
        for token in tokens.split():
            if token == "|":
                continue
            notes, _, beats = token.partition("/")
            try:
                beats = float(beats)
            except ValueError:
                sys.exit(f"audio: {where}: '{token}' has no length (NOTE/BEATS)")
            if notes != "r":
                seconds = beats * self.beat_seconds()
                for note in notes.split("+"):
                    self.events.append((cursor * self.beat_seconds(),
                                        self.note_args(voice, frequency(note, where), seconds)))
            cursor += beats

    @staticmethod
    def note_args(voice, hz, seconds):
        total = seconds + voice["release"]
        fade_out = total - voice["attack"] if voice["decay"] else voice["release"]
        return (["synth", f"{total:.4f}", voice["wave"], f"{hz:.3f}",
                 "fade", "q", f"{voice['attack']:.4f}", f"{total:.4f}", f"{fade_out:.4f}",
                 "vol", f"{voice['gain']}"] + voice["effects"])


def sox(*args):
    subprocess.run(["sox", "-R", "-V1", *map(str, args)], check=True)


def render(recipe, out_dir, work):
    floating = ["-e", "floating-point", "-b", "32"]
    mono = ["-r", str(recipe.rate), "-c", "1"]
    # 1. every event into its own file; 2. events mixed per window of 4 s (offsets inside the
    # window stay short, so the files stay small); 3. windows mixed into the whole clip.
    windows = {}
    for index, (start, args) in enumerate(sorted(recipe.events, key=lambda e: e[0])):
        window = int(start // 4)
        note = work / f"e{index:04d}.wav"
        sox("-n", *mono, *floating, note, *args, "pad", f"{start - window * 4:.4f}")
        windows.setdefault(window, []).append(note)
    parts = []
    for window, notes in sorted(windows.items()):
        mixed = work / f"w{window:03d}.wav"
        if len(notes) == 1:
            shutil.copy(notes[0], mixed)
        else:
            sox("-m", *[x for n in notes for x in ("-v", "1", n)], *floating, mixed)
        padded = work / f"p{window:03d}.wav"
        sox(mixed, *floating, padded, "pad", f"{window * 4}")
        parts.append(padded)
    length = recipe.length
    total = length + recipe.tail
    canvas = work / "silence.wav"
    sox("-n", *mono, *floating, canvas, "trim", "0", f"{total:.4f}")
    inputs = [canvas] + parts
    mix = work / "mix.wav"
    sox("-m", *[x for n in inputs for x in ("-v", "1", n)], *floating, mix,
        "trim", "0", f"{total:.4f}", *recipe.master)
    if recipe.loop:
        head, tail = work / "head.wav", work / "tail.wav"
        sox(mix, *floating, head, "trim", "0", f"{length:.4f}")
        sox(mix, *floating, tail, "trim", f"{length:.4f}")
        folded = work / "folded.wav"
        sox("-m", "-v", "1", head, "-v", "1", tail, *floating, folded,
            "trim", "0", f"{length:.4f}")
        mix = folded
    else:
        trimmed = work / "trimmed.wav"
        sox(mix, *floating, trimmed, "trim", "0", f"{length:.4f}")
        mix = trimmed
    target = out_dir / f"{recipe.name}.{recipe.format}"
    if recipe.format == "ogg":
        sox(mix, "-C", str(recipe.quality), target, *recipe.final)
    else:
        sox(mix, "-e", "signed-integer", "-b", "16", target, *recipe.final)
    return target


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    source = root / "content" / "audio"
    recipes = [pathlib.Path(p) for p in sys.argv[2:]] or sorted(source.glob("*.recipe"))
    out_dir = root / "resources" / "Audio"
    out_dir.mkdir(parents=True, exist_ok=True)
    for path in recipes:
        recipe = Recipe(path)
        with tempfile.TemporaryDirectory(prefix="velmora-audio-") as work:
            target = render(recipe, out_dir, pathlib.Path(work))
        print(f"audio: {target.relative_to(root)}: {recipe.length:.1f} s, "
              f"{target.stat().st_size // 1024} KiB")


if __name__ == "__main__":
    main()

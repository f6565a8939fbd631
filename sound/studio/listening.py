"""What a listener makes of the spoken lines: alone, over their music, and in the thick of a round.

The recogniser knows general English and nothing of the script, so a line that it gets right is one that a player
would follow too. Alongside it: how far each line stands above the rest of the mix, each voice's pitch, and whether
the voices can be told apart by their timbre.
"""

import difflib
import functools
import re
import subprocess
import tempfile
import zlib
from multiprocessing.pool import ThreadPool
from pathlib import Path

import numpy as np

from . import level
from .catalogue import INTRO, MISSIONS, MUSIC, VOICE
from .dsp import RATE, at, db, duration, fit, mix, samples
from .inspection import BUSY_ROUNDS, UNDER_FIRE, decode

ENGLISH = "/usr/share/pocketsphinx/model/en-us"
# The game's names, which the recogniser's English lacks, as the voices say them. It learns each as one more way of
# saying a name that it knows, so that it expects it no more often than that one: {spelling there: (name, phones)}.
NAMES = {"martin(9)": ("murkon", "M ER K AH N")}
SPEAKERS = {"voices.murkon": "Murkon", "voices.announcer": "announcer", "voices.narrator": "narrator"}
INTRO_MUSIC = "intro murkon game"
_PLAYED = ("over music", "busy round")
_LEAD = 2.0  # seconds of the round that have passed when the line starts
_HALL = 0.2  # seconds after a phrase in which the hall still rings
LEAST_CAUGHT = 0.6  # of a line's words, alone


def _for_recogniser(signal, seed):
    mono = np.pad(np.atleast_2d(signal).mean(axis=0), RATE // 4)
    length = len(mono) * 16000 // RATE
    resampled = np.fft.irfft(np.fft.rfft(mono)[: length // 2 + 1], length) * length / len(mono)
    # It was trained on microphones, and stumbles over perfect silence. A short line may be heard one way over one
    # hiss and another way over the next, so a line is best judged over several.
    resampled += np.random.default_rng(seed).normal(0, db(-70), length)
    return (np.clip(resampled, -1, 1) * 32767).astype("<i2").tobytes()


def _recognise_batch(takes):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        for number, (signal, seed) in enumerate(takes):
            (folder / f"{number}.raw").write_bytes(_for_recogniser(signal, seed))
        (folder / "list").write_text("".join(f"{number}\n" for number in range(len(takes))))
        told = "".join(f"{spelling} {phones}\n" for spelling, (_, phones) in NAMES.items())
        (folder / "words").write_text(Path(f"{ENGLISH}/cmudict-en-us.dict").read_text() + told)
        model = f"-hmm {ENGLISH}/en-us -lm {ENGLISH}/en-us.lm.bin -dict words"
        command = f"pocketsphinx_batch {model} -adcin yes -cepdir . -cepext .raw -ctl list -hypseg heard"
        subprocess.run(command.split(), cwd=folder, capture_output=True, check=True)
        heard = {}
        for line in (folder / "heard").read_text().splitlines():
            # The utterance and its four scores, then each word as its first frame, two scores and its spelling.
            number, *fields = line.split()
            words = [NAMES[word][0] if word in NAMES else word.split("(")[0] for word in fields[11::4]]
            heard[int(number)] = [word for word in words if word[0] not in "<["]  # not its silences and noises
        return [heard.get(number, []) for number in range(len(takes))]


def recognise(takes, jobs):
    """The words heard in each (signal, seed of its hiss). The recogniser is slow over noise, so it works on several
    at once."""
    heard = [None] * len(takes)
    with ThreadPool(jobs) as pool:
        for n, batch in enumerate(pool.map(_recognise_batch, [takes[n::jobs] for n in range(jobs)])):
            heard[n::jobs] = batch
    return heard


@functools.cache
def _pronunciations():
    """Each word that the recogniser knows, with the ways in which it may be said."""
    found = {name: {phones} for name, phones in NAMES.values()}
    for line in Path(f"{ENGLISH}/cmudict-en-us.dict").read_text().splitlines():
        word, _, phones = line.partition(" ")
        found.setdefault(word.split("(")[0], set()).add(phones.strip())
    return found


def _caught(script, heard):
    """How many of the script's words were heard, in order, a word that sounds the same ("c" for "sea") counting."""
    said = re.findall(r"[a-z']+", script.lower())
    sounds = _pronunciations()
    alike = {word: next((s for s in said if sounds.get(word, set()) & sounds.get(s, set())), word) for word in heard}
    heard = [alike[word] for word in heard]
    return sum(block.size for block in difflib.SequenceMatcher(None, said, heard).get_matching_blocks()), len(said)


def _places(entry):
    """The rounds that the line is heard in, by number from 1; none for the intro's."""
    if entry.folders == INTRO:
        return []
    return [number for number, folder in enumerate(MISSIONS, 1) if folder in entry.folders] or [1, 2, 3]


def _bed(sounds, names, seconds, decoded):
    """The named sounds, each repeating at its interval from its own moment, as the game would start them."""
    total = np.zeros((2, samples(seconds)))
    for name, (interval, volume) in names.items():
        signal = decoded(name) * volume
        first = (zlib.crc32(name.encode()) % 1000) / 1000 * min(interval, 2)
        # Music has been playing for a while; an effect starts with the round.
        for start in np.arange(first - interval if sounds[name].kind is MUSIC else first, seconds, interval):
            begin = samples(start)
            piece = signal[..., max(-begin, 0) : total.shape[-1] - begin]
            total[:, max(begin, 0) : max(begin, 0) + piece.shape[-1]] += piece
    return total


def _beds(entry, sounds, seconds, decoded, condition):
    """What is heard under the line, in each place where it is heard: its music, or a busy round's sounds too."""
    if not _places(entry):
        # The intro starts its story and its music together, and the music makes way for each phrase.
        return [fit(at(_LEAD, decoded(INTRO_MUSIC)), seconds)]
    beds = []
    for number in _places(entry):
        busy = {name: timing for name, timing in BUSY_ROUNDS[number - 1].items() if sounds[name].kind is not VOICE}
        if condition == "over music":
            busy = {name: timing for name, timing in busy.items() if sounds[name].kind is MUSIC}
        else:
            busy |= UNDER_FIRE
        beds.append(_bed(sounds, busy, seconds, decoded))
    if entry.kind is VOICE:
        beds = [_ducked(bed, _LEAD, duration(decoded(entry.name))) for bed in beds]
    return beds


# How the hosts turn the rest down while a voice plays, a step of 1/60 s at a time: the volume goes this share of
# the way to its goal in each step.
_DUCKED, _DOWN, _UP, _STEP = db(-8), 0.35, 0.12, 1 / 60


def _ducked(bed, start, seconds):
    """The bed as the hosts play it under a voice that sounds from `start` for `seconds`."""
    volumes, volume = [], 1
    for step in range(int(duration(bed) / _STEP) + 2):
        speaking = start <= step * _STEP < start + seconds
        volume += ((_DUCKED if speaking else 1) - volume) * (_DOWN if speaking else _UP)
        volumes.append(volume)
    return bed * np.interp(np.arange(bed.shape[-1]) / RATE, np.arange(len(volumes)) * _STEP, volumes)


def _placed(voice):
    """The line in stereo, some way into its round, with as long again after it."""
    seconds = duration(voice) + 2 * _LEAD
    return fit(at(_LEAD, np.atleast_2d(voice) * np.ones((2, 1))), seconds), seconds


def _parts(entry):
    """(words, from, to) of each part of the line that a listener takes in on its own: the whole line, or each
    sentence of a story told in phrases, with its phrases' hall. Heard whole, a story runs together for the
    recogniser, whose English carries one sentence's words into the next across the pause between them."""
    if not entry.phrases:
        return [(entry.words, 0, None)]
    sentences = []
    for (start, end), phrase in entry.phrases:
        if sentences and sentences[-1][0][-1] not in ".!?":
            words, start, _ = sentences.pop()
            phrase = f"{words} {phrase}"
        sentences.append((phrase, start, end))
    afterwards = [start for _, start, _ in sentences[1:]] + [np.inf]
    return [(words, start, min(end + _HALL, later)) for (words, start, end), later in zip(sentences, afterwards)]


def _cut(signal, start, end, lead):
    """The part from `start` to `end` seconds of a line that begins `lead` seconds into the signal."""
    return signal if end is None else signal[..., samples(lead + start) : samples(lead + end)]


def conditions(entry, sounds, decoded):
    """(name, the line as heard, what is heard under it in each place) for each way in which it is played."""
    voice = decoded(entry.name)
    line, seconds = _placed(voice)
    placed = [(condition, line, _beds(entry, sounds, seconds, decoded, condition)) for condition in _PLAYED]
    return [("alone", voice, [None]), *placed]


def _standing(line, bed):
    """Loudness units by which the line stands above the rest while it sounds."""
    spoken = level.blocks(line)
    under = level.blocks(bed)
    speaking = spoken >= spoken.max() * db(-20)
    return 10 * np.log10(spoken[speaking].mean() / max(under[speaking].mean(), 1e-12))


def _pitches(signal):
    """The pitch of each clearly voiced 50 ms, in Hz."""
    mono = np.atleast_2d(signal).mean(axis=0)
    width, hop = samples(0.05), samples(0.01)
    frames = np.lib.stride_tricks.sliding_window_view(mono, width)[::hop]
    frames = frames[np.sqrt((frames**2).mean(axis=1)) > np.sqrt((mono**2).mean()) * 0.5]
    spectra = np.abs(np.fft.rfft(frames * np.hanning(width), 4 * width)) ** 2
    likeness = np.fft.irfft(spectra)[:, : RATE // 50]
    # The window's own likeness falls with the lag; without this, a low voice would seldom count as clearly voiced.
    window = np.fft.irfft(np.abs(np.fft.rfft(np.hanning(width), 4 * width)) ** 2)[: RATE // 50]
    likeness /= (likeness[:, :1] + 1e-12) * window / window[0]
    lags = np.arange(RATE // 400, RATE // 55)
    near = likeness[:, lags]
    # Every multiple of the period repeats too: the shortest lag that does nearly as well as the best is the period.
    first = np.argmax(near >= 0.9 * near.max(axis=1, keepdims=True), axis=1)
    best = np.array([lags[start + np.argmax(row[start : start + 1 + start // 8])] for start, row in zip(first, near)])
    clear = likeness[np.arange(len(best)), best] > 0.6
    return RATE / best[clear]


def _timbre(signal):
    """The average shape of the spectrum in mel bands, as cepstral coefficients, level left out."""
    mono = np.atleast_2d(signal).mean(axis=0)
    width = samples(0.025)
    frames = np.lib.stride_tricks.sliding_window_view(mono, width)[:: samples(0.01)]
    frames = frames[(frames**2).mean(axis=1) > (mono**2).mean() * 0.3]
    power = np.abs(np.fft.rfft(frames * np.hamming(width), 2048)) ** 2
    mels = np.linspace(0, 2595 * np.log10(1 + 8000 / 700), 28)
    edges = 700 * (10 ** (mels / 2595) - 1) * 2048 / RATE
    bins = np.arange(power.shape[1])
    triangles = zip(edges, edges[1:], edges[2:])
    bands = np.array([np.maximum(np.minimum((bins - a) / (b - a), (c - bins) / (c - b)), 0) for a, b, c in triangles])
    logs = np.log(power @ bands.T + 1e-10)
    cepstra = logs @ np.cos(np.pi / logs.shape[1] * (np.arange(logs.shape[1])[:, None] + 0.5) * np.arange(1, 13))
    return cepstra.mean(axis=0)


def _pieces(signal, seconds=4):
    """A long recording in parts of a line's length."""
    step = samples(seconds)
    return [signal[..., start : start + step] for start in range(0, max(signal.shape[-1] - step // 2, 1), step)]


def _told_apart(timbres):
    """For each speaker, how many of its lines lie nearest the middle of its own lines, the line itself left out."""
    found = {}
    for speaker, own in timbres.items():
        right = 0
        for index, timbre in enumerate(own):
            middles = {other: np.mean([t for n, t in enumerate(lines) if other != speaker or n != index], axis=0)
                       for other, lines in timbres.items()}  # fmt: skip
            nearest = min(middles, key=lambda other: np.linalg.norm(middles[other] - timbre))
            right += nearest == speaker
        found[speaker] = (right, len(own))
    return found


def listen(entries, sounds, jobs, seeds=1):
    """Prints what is heard of each line, alone over `seeds` hisses and once in each place where it is played."""
    spoken = [entry for entry in entries if entry.words]
    cache = {}

    def decoded(name):
        if name not in cache:
            cache[name] = decode(sounds[name])
        return cache[name]

    takes, details = [], []
    for entry in spoken:
        for condition, line, beds in conditions(entry, sounds, decoded):
            for bed in beds:
                for words, start, end in _parts(entry):
                    lead = 0 if bed is None else _LEAD
                    part = _cut(line, start, end, lead)
                    under = None if bed is None else _cut(bed, start, end, lead)
                    heard = part if under is None else mix(part, under)
                    standing = None if under is None else _standing(part, under)
                    for seed in range(seeds if bed is None else 1):
                        takes.append((heard, seed))
                        details.append((entry, words, None if end is None else end - start, condition, standing, np.abs(heard).max()))
    told = ", ".join(f'"{name.capitalize()}" ({phones}) as "{spelling.split("(")[0].capitalize()}"'
                     for spelling, (name, phones) in NAMES.items())
    print(f"The recogniser is told how these names are said, each as a name that it knows: {told}.\n")
    print(f"{'':46}{'alone':>8}{'music':>8}{'round':>8}{'LU over':>9}{'peak':>7}{'seconds':>9}{'within':>7}")
    rows, totals = {}, {}
    for (entry, words, seconds, condition, standing, peak), heard in zip(details, recognise(takes, jobs)):
        speaker = SPEAKERS[entry.recipe.__module__]
        right, count = _caught(words, heard)
        name = entry.name if seconds is None else f'{entry.name}: {re.sub(r"[*~]", "", words)}'
        row = rows.setdefault(name, {"entry": entry, "speaker": speaker, "seconds": seconds})
        row.setdefault(condition, []).append((right, count, " ".join(heard)))
        if condition == "busy round":
            row.setdefault("standing", []).append(standing)
            row.setdefault("peak", []).append(peak)
        total = totals.setdefault((speaker, condition), [0, 0])
        total[0] += right
        total[1] += count
    for name, row in rows.items():

        def share(condition):
            takes = row[condition]
            return f"{sum(t[0] for t in takes)}/{sum(t[1] for t in takes)}"

        entry, seconds = row["entry"], row["seconds"]
        print(
            f"{name[:45]:46}{share('alone'):>8}{share('over music'):>8}{share('busy round'):>8}"
            f"{min(row['standing']):9.1f}{20 * np.log10(max(row['peak'])):7.1f}"
            f"{seconds or duration(decoded(entry.name)):9.2f}{seconds or entry.within:7.1f}"
        )
        print(f"{'':6}alone: {' | '.join(take[2] for take in row['alone'])}")
        print(f"{'':6}in a round: {' | '.join(take[2] for take in row['busy round'])}")

    print(f"\n{'':12}{'alone':>14}{'over music':>14}{'busy round':>14}{'LU over':>9}{'pitch':>7}")
    timbres = {}
    for speaker in SPEAKERS.values():
        own = [row for row in rows.values() if row["speaker"] == speaker]
        if not own:
            continue
        cells = []
        for condition in ("alone", "over music", "busy round"):
            right, count = totals[(speaker, condition)]
            cells.append(f"{right}/{count} {100 * right / count:3.0f}%")
        standing = np.median([value for row in own for value in row["standing"]])
        recordings = dict.fromkeys(row["entry"].name for row in own)
        pitch = np.median(np.concatenate([_pitches(decoded(name)) for name in recordings]))
        print(f"{speaker:12}" + "".join(f"{cell:>14}" for cell in cells) + f"{standing:9.1f}{pitch:7.0f}")
        pieces = [piece for name in recordings for piece in _pieces(decoded(name))]
        timbres[speaker] = [_timbre(piece) for piece in pieces]
    apart = _told_apart(timbres)
    told = ", ".join(f"{speaker} {right}/{count}" for speaker, (right, count) in apart.items())
    print(f"lines (stories in 4 s parts) nearest their own voice's timbre: {told}")
    lost = [
        f'"{name}" ' + " ".join(f"{take[0]}/{take[1]}" for take in row["alone"])
        for name, row in rows.items()
        if any(take[0] < LEAST_CAUGHT * take[1] for take in row["alone"])
    ]
    print(f"lines under {LEAST_CAUGHT:.0%} alone over one of {seeds} hisses: {', '.join(lost) or 'none'}")


def standings(sounds):
    """For each spoken line, by how many loudness units it stands above the busiest round that it is heard in."""
    cache = {}

    def decoded(name):
        if name not in cache:
            cache[name] = decode(sounds[name])
        return cache[name]

    found = {}
    for entry in sounds.values():
        if entry.words:
            line, seconds = _placed(decoded(entry.name))
            beds = _beds(entry, sounds, seconds, decoded, "busy round")
            found[entry.name] = min(_standing(line, bed) for bed in beds)
    return found


MOST_HIDDEN = 6  # loudness units by which Murkon stands above a busy round while he speaks, on the median


def check_standing(sounds):
    by_speaker = {}
    for name, standing in standings(sounds).items():
        by_speaker.setdefault(SPEAKERS[sounds[name].recipe.__module__], []).append(standing)
    for speaker, values in by_speaker.items():
        print(f"{speaker} stands {np.median(values):.1f} LU above a busy round, {min(values):.1f} at the least")
    if np.median(by_speaker["Murkon"]) < MOST_HIDDEN:
        return [f"Murkon stands less than {MOST_HIDDEN} LU above a busy round"]
    return []

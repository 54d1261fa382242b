#!/usr/bin/env python3
"""The body of scripts/damage-soak: damages real saves at random and checks the game's start on
each. Usage: damage_soak.py GAME SECONDS. Failing inputs are kept in build/damage-soak/."""

import json
import os
import random
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# Game time of the autoplay runs that make the saves: early, mid and late game, the plan done.
SOURCE_RUNS = [(1, 60), (2, 600), (3, 1500), (4, 3000)]
# Of processor time, which a busy machine does not stretch as it does the wall clock.
STALL_SECONDS = 1.0
# A record's new text may depend on others: it is checked only when they are whole too.
DEPENDS_ON = {"signPrices": ["mapInfo"], "yeZongHui": ["mapInfo"], "messions": ["archiveSign"]}
DAMAGED_SUFFIXES = ["", ".2", ".3"]


def child_seconds():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def run_game(game, folder, args, timeout=60):
    """The finished run and the processor time it took."""
    started = child_seconds()
    result = subprocess.run([game, "--headless", "--save-dir", folder] + args,
                            capture_output=True, timeout=timeout)
    return result, child_seconds() - started


def make_saves(game, work):
    saves = []
    for seed, seconds in SOURCE_RUNS:
        folder = os.path.join(work, f"source-{seed}")
        result, _ = run_game(game, folder, ["--autoplay", "--seed", str(seed), "--seconds",
                                            str(seconds)], timeout=600)
        if result.returncode != 0:
            sys.exit(f"the autoplay run for seed {seed} failed:\n{result.stderr.decode()}")
        with open(os.path.join(folder, "prefs.json"), "rb") as f:
            saves.append(f.read())
    return saves


def record_spans(text):
    """Each key's record, `"key": "value"`, as the bytes the game wrote."""
    spans = {}
    for key in json.loads(text):
        head = (json.dumps(key, ensure_ascii=False) + ': "').encode()
        start = text.find(head)
        end = start + len(head)
        while text[end:end + 1] != b'"':
            end += 2 if text[end:end + 1] == b"\\" else 1
        spans[key] = text[start:end + 1]
    return spans


def damage(data, rng):
    b = bytearray(data)
    kind = rng.choice(["flip", "cut", "insert"])
    if kind == "flip":
        for _ in range(rng.randint(1, 12)):
            b[rng.randrange(len(b))] ^= 1 << rng.randrange(8)
    elif kind == "cut":
        at = rng.randrange(len(b))
        del b[at:at + rng.randint(1, len(b) - at)]
    else:
        at = rng.randrange(len(b) + 1)
        b[at:at] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 16)))
    return bytes(b), kind


def kept(key, value, written):
    return written.get(key) == value or any(
        written.get(key + ".damaged" + suffix) == value for suffix in DAMAGED_SUFFIXES)


def check_start(game, work, original, damaged):
    """The problems of one start on `damaged`, the records checked and its processor time."""
    folder = os.path.join(work, "run")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    with open(os.path.join(folder, "prefs.json"), "wb") as f:
        f.write(damaged)
    try:
        result, cpu = run_game(game, folder, ["--seconds", "1", "--seed", "1"])
    except subprocess.TimeoutExpired:
        return ["no end within 60 s"], 0, 60.0
    problems = []
    err = result.stderr.decode(errors="replace")
    if result.returncode != 0:
        problems.append(f"exit {result.returncode}")
    for line in err.splitlines():
        if line.startswith("[error]") or "runtime error" in line or "Sanitizer" in line:
            problems.append(line[:300])
    if cpu > STALL_SECONDS and "build-asan" not in game:
        problems.append(f"took {cpu:.2f} s")
    try:
        with open(os.path.join(folder, "prefs.json"), "rb") as f:
            written = json.loads(f.read())
    except (OSError, ValueError) as e:
        return problems + [f"no readable save written ({e})"], 0, cpu
    values = json.loads(original)
    whole = {key for key, span in record_spans(original).items() if span in damaged}
    checked = 0
    for key in whole:
        if not all(dep in whole for dep in DEPENDS_ON.get(key, [])):
            continue
        checked += 1
        if not kept(key, values[key], written):
            problems.append(f"the whole record \"{key}\" was lost")
    return problems, checked, cpu


def main():
    game, seconds = sys.argv[1], float(sys.argv[2])
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    kept_dir = os.path.join(root, "build", "damage-soak")
    os.makedirs(kept_dir, exist_ok=True)
    rng = random.Random(int(time.time()))
    work = tempfile.mkdtemp(prefix="isleheist-damage-")
    try:
        saves = make_saves(game, work)
        print(f"{len(saves)} saves from autoplay, {min(map(len, saves))} to "
              f"{max(map(len, saves))} bytes; damaging them for {seconds:.0f} s", flush=True)
        end = time.monotonic() + seconds
        starts, checked, failures, times, kinds = 0, 0, 0, [], {}
        while time.monotonic() < end:
            original = rng.choice(saves)
            damaged, kind = damage(original, rng)
            problems, records, cpu = check_start(game, work, original, damaged)
            starts += 1
            checked += records
            times.append(cpu)
            kinds[kind] = kinds.get(kind, 0) + 1
            if problems:
                failures += 1
                path = os.path.join(kept_dir, f"failure-{os.getpid()}-{failures}.json")
                with open(path, "wb") as f:
                    f.write(damaged)
                print(f"{path} ({kind}): " + "; ".join(problems[:5]), flush=True)
        print(f"{starts} starts ({', '.join(f'{n} {k}' for k, n in sorted(kinds.items()))}), "
              f"{checked} whole records checked, {failures} failures; processor time per start "
              f"median {statistics.median(times):.3f} s, longest {max(times):.3f} s")
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

"""The command line behind sound/render."""

import argparse
import sys
from multiprocessing import Pool

from . import catalogue, inspection, listening


def _render(name):
    try:
        catalogue.render(catalogue.load()[name])
    except ValueError as error:
        return f'"{name}": {error}'
    return None


def main():
    parser = argparse.ArgumentParser(prog="sound/render", description="Renders the game's sounds, then measures them.")
    parser.add_argument("names", nargs="*", help="the sounds to work on; all of them by default")
    parser.add_argument("--check", action="store_true", help="only measure the files that are there")
    parser.add_argument("--listen", action="store_true", help="only show what a speech recogniser hears in them")
    parser.add_argument("--seeds", type=int, default=5, help="over how many hisses --listen hears each line alone")
    parser.add_argument("--jobs", type=int, default=4, help="how many to render at once")
    options = parser.parse_args()

    sounds = catalogue.load()
    for name in options.names:
        if name not in sounds:
            parser.error(f'no sound is called "{name}"')
    names = options.names or list(sounds)
    chosen = [sounds[name] for name in names]

    if options.listen:
        listening.listen(chosen, sounds, options.jobs, options.seeds)
        return 0
    faults = []
    if not options.check:
        with Pool(options.jobs) as pool:
            faults = [fault for fault in pool.map(_render, names, chunksize=1) if fault]
    faults = faults or inspection.check_files(chosen)
    if not faults and not options.names:
        faults = inspection.check_folders(chosen) + inspection.check_busy_rounds(sounds)
        faults += listening.check_standing(sounds)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


sys.exit(main())

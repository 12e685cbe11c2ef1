#!/usr/bin/env python3
"""Turns the sources in this folder into the files that the game loads.

usage: build.py OUTPUT_FOLDER [NAME_PATTERN ...]
"""

import fnmatch
import hashlib
import json
import os
import plistlib
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

sys.dont_write_bytecode = True

import pictures
import sounds
from job import AssetError, Job, Tools, run

HERE = Path(__file__).resolve().parent
FONT_NAME = "Arial_Rounded_MT_Bold.ttf"
STAMPS_NAME = ".stamps.json"
PROGRESS_EVERY = 50
PARSERS = {".plist": plistlib.loads, ".json": json.loads}


def copy_job(source, name):
    content = source.read_bytes()

    def make(target):
        if source.suffix in PARSERS:
            PARSERS[source.suffix](content)
        target.write_bytes(content)

    return Job(name, source, content, make)


def font_job():
    font = Path(run("fc-match", "--format=%{file}", "Quicksand:bold").decode())
    if "Quicksand" not in font.name:
        raise AssetError("the Quicksand font is not installed")
    return copy_job(font, FONT_NAME)


def all_jobs():
    written_by_hand = sorted([*HERE.glob("particles/*"), *HERE.glob("animation/*")])
    copies = [copy_job(source, source.name) for source in written_by_hand]
    jobs = {}
    for job in [*pictures.jobs(), *sounds.jobs(), *copies, font_job()]:
        if job.name in jobs:
            raise AssetError(f"{job.source}: {job.name} is also made by {jobs[job.name].source}")
        jobs[job.name] = job
    return jobs


def stamp(job):
    return hashlib.sha256(job.recipe).hexdigest()


def read_stamps(output):
    try:
        return json.loads((output / STAMPS_NAME).read_text())
    except (OSError, ValueError):
        return {}


def write_stamps(output, stamps):
    """Whole or not at all, so that an interrupt cannot make the build forget what it has."""
    scratch = output / f"{STAMPS_NAME}.new"
    scratch.write_text(json.dumps(stamps, indent=0, sort_keys=True))
    scratch.replace(output / STAMPS_NAME)


def make(job, output):
    with tempfile.TemporaryDirectory(dir=output) as scratch:
        target = Path(scratch) / job.name
        job.make(target)
        target.replace(output / job.name)


def report(made):
    """Names each job that fails as it ends, and returns their number."""
    failures = 0
    for count, future in enumerate(as_completed(made), 1):
        if future.exception():
            failures += 1
            job = made[future]
            print(f"{job.source}: {job.name}: {future.exception()}", file=sys.stderr)
        if count % PROGRESS_EVERY == 0 or count == len(made):
            print(f"assets: {count}/{len(made)}", flush=True)
    return failures


def make_all(jobs, output, stamps):
    """Runs the jobs side by side, stamps those that succeed and returns the number that failed.

    On an interrupt the tools under way end and no further job starts, and what was made whole
    is stamped all the same.
    """
    pool = ThreadPoolExecutor(os.cpu_count())
    made = {pool.submit(make, job, output): job for job in jobs}
    try:
        return report(made)
    except KeyboardInterrupt:
        Tools.stop()
        raise
    finally:
        pool.shutdown(cancel_futures=True)
        for future, job in made.items():
            if not future.cancelled() and not future.exception():
                stamps[job.name] = stamp(job)


def build(output, patterns):
    output.mkdir(parents=True, exist_ok=True)
    jobs = all_jobs()
    stamps = read_stamps(output)
    for name in set(stamps) - set(jobs):
        (output / name).unlink(missing_ok=True)
        del stamps[name]
    stale = [
        job
        for name, job in jobs.items()
        if any(fnmatch.fnmatch(name, pattern) for pattern in patterns)
        and (stamps.get(name) != stamp(job) or not (output / name).exists())
    ]
    try:
        return make_all(stale, output, stamps)
    finally:
        write_stamps(output, stamps)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    try:
        sys.exit(1 if build(Path(sys.argv[1]), sys.argv[2:] or ["*"]) else 0)
    except AssetError as error:
        sys.exit(str(error))
    except KeyboardInterrupt:
        sys.exit("assets: stopped, and what was made is kept")

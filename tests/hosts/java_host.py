"""Loads libmirabun.so in a real JVM, with and without the connectivity class.

usage: java_host.py BUILD_FOLDER ACTIVITY_CLASS [SANITIZER_RUNTIME]
"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCES = Path(__file__).parent / "java"


def compile_stand_in(activity, folder):
    package, _, name = activity.rpartition(".")
    template = (SOURCES / "Activity.java.in").read_text()
    source = folder / f"{name}.java"
    source.write_text(template.replace("@PACKAGE@", package).replace("@CLASS@", name))
    subprocess.run(["javac", "-d", folder, source, *SOURCES.glob("*.java")], check=True)


def play(build, activity, folder, online, preload):
    environment = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
    if preload:
        # The JVM handles its own faults and frees nothing at exit.
        environment.update(LD_PRELOAD=preload[0], ASAN_OPTIONS="detect_leaks=0:handle_segv=0")
    arguments = [build / "libmirabun.so", build / "assets", folder / f"data-{online}", str(online)]
    done = subprocess.run(
        ["java", "-Xcheck:jni", "-cp", folder, activity, *arguments],
        env=environment, text=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
    )
    print(done.stdout)
    assert done.returncode == 0, "the stand-in activity failed"
    assert "in native method" not in done.stdout and "JNI local refs" not in done.stdout


def main(build, activity_path, *preload):
    activity = activity_path.replace("/", ".")
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        compile_stand_in(activity, folder)
        play(Path(build), activity, folder, True, preload)
        (folder / "com/vantorel/mirabun/Connectivity.class").unlink()
        play(Path(build), activity, folder, False, preload)


main(*sys.argv[1:])

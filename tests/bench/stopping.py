"""Stops the benchmark with a signal while it plays, as one stops a run that takes too long.

usage: stopping.py BUILD_FOLDER
"""

import re
import signal
import subprocess
import sys
import time
import unittest
from pathlib import Path

BENCH = Path(sys.argv.pop(1)).resolve() / "mirabun-bench"
PATIENCE_SECONDS = 240


def catches(process, stop):
    """Whether the process has a handler for the signal, by its status in /proc."""
    status = Path(f"/proc/{process.pid}/status").read_text()
    caught = int(re.search(r"^SigCgt:\s*([0-9a-f]+)$", status, re.MULTILINE)[1], 16)
    return bool(caught >> (stop - 1) & 1)


class Stopping(unittest.TestCase):
    def test_a_signal_stops_it_between_frames(self):
        for stop in (signal.SIGTERM, signal.SIGINT):
            command = [BENCH, "--rounds", "1", "--dish", "salad"]
            with subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                  text=True) as bench:
                try:
                    while bench.poll() is None and not catches(bench, stop):
                        time.sleep(0.01)
                    bench.send_signal(stop)
                    said = bench.communicate(timeout=PATIENCE_SECONDS)[1]
                finally:
                    bench.kill()
                self.assertEqual(bench.returncode, 128 + stop, said)
                self.assertIn("stopped", said)


unittest.main()

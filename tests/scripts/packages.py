"""Runs the package check of ./play and ./test against stand-ins for dpkg-query and apt-get.

usage: packages.py BUILD_FOLDER
"""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.argv.pop(1)
PREPARE = Path(__file__).parents[2] / "scripts/prepare.sh"
SHELL = "/bin/bash"
TOOLS = ("sed", "id", "env")
PACKAGES = "play libfoo libbar\ntest libbaz\n"

# As the real one, it prints the format once for each architecture that the package has.
DPKG_QUERY = r"""#!/bin/bash
statuses=$(sed -n "s/^$3 //p" "$STATUSES")
[ -n "$statuses" ] || { echo "dpkg-query: no packages found matching $3" >&2; exit 1; }
for status in $statuses; do printf '%b' "${2//'-f=${db:Status-Status}'/$status}"; done
"""
APT_GET = '#!/bin/bash\necho "apt-get $*" >>"$CALLS"\n'
SUDO = '#!/bin/bash\nexec "$@"\n'


class Packages(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "packages.txt").write_text(PACKAGES)
        self.tools = self.folder / "bin"
        self.tools.mkdir()
        for tool in TOOLS:
            (self.tools / tool).symlink_to(shutil.which(tool))

    def add_tool(self, name, script):
        (self.tools / name).write_text(script)
        (self.tools / name).chmod(0o755)

    def install(self, statuses):
        (self.folder / "statuses").write_text(statuses)
        calls = self.folder / "calls"
        calls.unlink(missing_ok=True)
        environment = {
            "PATH": str(self.tools),
            "root": str(self.folder),
            "STATUSES": str(self.folder / "statuses"),
            "CALLS": str(calls),
        }
        command = 'set -euo pipefail; . "$0"; install_packages play test; echo built'
        done = subprocess.run([SHELL, "-c", command, PREPARE], env=environment,
                              capture_output=True, text=True)
        return done, calls.read_text().splitlines() if calls.exists() else []

    def test_installs_only_what_is_missing(self):
        self.add_tool("dpkg-query", DPKG_QUERY)
        self.add_tool("apt-get", APT_GET)
        self.add_tool("sudo", SUDO)
        table = [
            ("libfoo installed installed\nlibbar installed\nlibbaz installed\n", []),
            ("libfoo installed config-files\nlibbar not-installed\n", ["libbar", "libbaz"]),
        ]
        for statuses, missing in table:
            with self.subTest(statuses):
                done, calls = self.install(statuses)
                self.assertTrue(done.stdout.endswith("built\n"), done.stderr)
                install = f"apt-get install --yes --no-install-recommends {' '.join(missing)}"
                self.assertEqual(calls, ["apt-get update", install] if missing else [])

    def test_without_the_package_tools_names_the_packages_and_goes_on(self):
        done, calls = self.install("")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("libfoo libbar libbaz", done.stdout)
        self.assertTrue(done.stdout.endswith("built\n"))
        self.assertEqual(calls, [])


unittest.main()

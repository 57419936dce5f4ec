"""Plays the game through moraine-drive (docs/driver.md), for the scripts that measure and prove it."""

import json
import subprocess
from pathlib import Path

# What a player taps when the die is not to be rolled: what takes, confirms or goes on, never what leaves or
# opens the home screen's other tabs.
PREFERRED = ("RollButton", "Take", "Claim", "Confirm", "Continue", "Ok", "Get", "Card", "Choice", "Button")
AVOIDED = ("Field/Die", "Settings", "Pause", "Speed", "Karst", "Exit", "Close", "Back", "Leave", "Home", "Shop",
           "Map", "Equip", "Upgrades", "Chest", "Debug", "Log")


class Driver:
    """One moraine-drive process: a command in, one JSON answer out."""

    def __init__(self, program, data, *flags, seed=1, log=subprocess.DEVNULL):
        self.process = subprocess.Popen(
            [str(program), "--data-dir", str(data), "--seed", str(seed), *flags],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        line = self.process.stdout.readline()
        if not line:
            raise EOFError(f"the driver ended at {command!r}")
        return json.loads(line)

    def close(self):
        """The orderly shutdown; gives the exit status."""
        try:
            self("quit")
            self.process.stdin.close()
        except (BrokenPipeError, EOFError):
            pass
        return self.process.wait()


def first_run(program, data):
    """Makes a returning player: consent given, the first level begun and saved."""
    driver = Driver(program, data)
    driver("until AcceptPolicy/Frame/AcceptButton 60")
    driver("tap AcceptPolicy/Frame/AcceptButton")
    driver("until DicePanel/RollButton 60")
    driver("step 2")
    driver.close()


def choose(look):
    """The button that a steady player would tap now, or None to wait."""
    usable = [b["path"] for b in look.get("buttons", []) if not any(word in b["path"] for word in AVOIDED)]
    for word in PREFERRED:
        for path in usable:
            if word in path:
                return path
    return usable[0] if usable else None


def act(driver):
    """One step of play: a tap, or half a second of waiting. Gives the look before it and the answer."""
    look = driver("look")
    target = None if look["loading"] else choose(look)
    return look, driver(f"tap {target}") if target else driver("step 0.5")


def read_save(data):
    return json.loads((Path(data) / "files" / "state.json").read_text())

"""Plays the game through moraine-drive (docs/driver.md), for the scripts that measure and prove it."""

import json
import random
import subprocess
from pathlib import Path

# The names of what closes a window without answering it.
WAYS_OUT = ("close", "back", "exit", "cancel")
# The names of the text inputs that a window may ask to be filled, and what the player writes there.
INPUTS = ("answer",)
ANSWER = "The dice and the fights go well together."
# The panels that are always there; a button on any other panel belongs to a popup that waits for an answer.
FURNITURE = ("DicePanel", "CoreStatsPanel", "CoreProgressBar", "CoreTutorHelper", "SpeedButton", "PauseButton",
             "KarstSettingsButton", "CoreSettingsButton", "MetaBackground", "MetaChestsPanel", "MetaProfilePanel",
             "MetaBottomPanel", "MetaPowerPanel", "MetaSettingsButton", "MetaLocationNamePanel", "PlayButton",
             "MetaMoraine", "MetaValuePanel", "SettingsButton")
CONTROLS = ("SpeedButton", "PauseButton", "KarstSettingsButton", "CoreSettingsButton", "MetaSettingsButton",
            "SettingsButton")

PATIENCE = 180  # game seconds that the screen may stay the same before the game counts as stuck
TUTORIAL_PATIENCE = 1.5  # before a tap on a still screen that offers no button
TAB_PATIENCE = 2  # for the page of a tab to come in
TAPS_BEFORE_LEAVING = 30  # on one window, before its way out is taken


class Stuck(Exception):
    """The game made no progress: nothing on the screen changed for PATIENCE game seconds."""


class Driver:
    """One moraine-drive process: a command in, one JSON answer out."""

    def __init__(self, program, data, *flags, seed=1, log=subprocess.DEVNULL):
        self.process = subprocess.Popen(
            [str(program), "--data-dir", str(data), "--seed", str(seed), *flags],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)
        self.player = Player(self, seed)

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


def name_of(path):
    return path.rsplit("/", 1)[-1].split("#")[0].lower()


def is_way_out(path):
    return any(word in name_of(path) for word in WAYS_OUT)


def belongs_to(path, view):
    return path == view or path.startswith(view + "/") or path.startswith(view + "#")


def describe(look):
    return ", ".join([look["scene"], *look["windows"], *(["tutorial"] if look["tutorial"] else []),
                      *(b["path"] for b in look["buttons"])])


class Player:
    """A steady player: claims every chest and buys upgrades at home before each level, rolls, takes what is
    offered, answers every window and follows the tutorial, tapping the screen where it asks only for a tap."""

    def __init__(self, driver, seed=1):
        self.driver = driver
        self.random = random.Random(seed)
        self.time = 0.0
        self.screen = None
        self.screen_since = 0.0
        self.blind_tap = -TUTORIAL_PATIENCE
        self.home_taps = set()  # at this visit home
        self.at_home = False
        self.window = None
        self.window_taps = 0
        self.window_since = 0.0
        self.typed = set()  # the inputs of this window that have been filled
        self.gold_before = None
        self.fruitless_buys = 0

    def act(self):
        """One step of play: a tap, or half a second of waiting. Gives the look before it and the answer.
        Raises Stuck when nothing has changed on the screen for PATIENCE game seconds."""
        look = self.driver("look")
        self.time = look["time"]
        self.watch(look)
        target = None if look["loading"] else self.choose(look)
        if isinstance(target, tuple):
            answer = self.driver(f"tap {target[0]} {target[1]}")
        elif target:
            answer = self.driver(f"tap {target}")
        else:
            answer = self.driver("step 0.5")
        return look, answer

    def watch(self, look):
        # The texts change while a fight goes on or a number counts, so a screen that keeps them is a still one.
        screen = (describe(look), tuple(t["text"] for t in look["texts"]))
        if screen != self.screen:
            self.screen, self.screen_since = screen, self.time
        elif self.time - self.screen_since > PATIENCE:
            raise Stuck(f"nothing changed for {PATIENCE} s at {self.time:.0f} s: {describe(look)}")

    def choose(self, look):
        buttons = [b["path"] for b in look["buttons"]]
        if look["scene"] == "NONE":
            return buttons[0] if buttons else None  # the consent
        at_home = look["scene"] == "Meta" and not look["windows"]
        if at_home and not self.at_home:
            self.home_taps = set()
        self.at_home = at_home or (self.at_home and look["scene"] == "Meta")
        popups = [panel for panel in look["panels"] if panel not in FURNITURE]
        popup = [path for path in buttons
                 if any(belongs_to(path, panel) for panel in popups) and not is_way_out(path)]
        target = None
        if popup:
            target = self.random.choice(popup)
        elif look["windows"]:
            target = self.answer(look["windows"][0], buttons, look)
        elif look["scene"] == "Meta":
            target = self.home(buttons)
        else:
            target = next((path for path in buttons if belongs_to(path, "DicePanel/RollButton")), None)
        # A tutorial, or a panel such as "Rank up! Tap to continue", may take a tap anywhere.
        if target is None and (look["tutorial"] or not buttons):
            target = self.tap_on(buttons)
        return target

    def home(self, buttons):
        if not any(belongs_to(path, "PlayButton") for path in buttons):
            return None  # still coming in
        for path in buttons:
            if belongs_to(path, "MetaChestsPanel") and path not in self.home_taps:
                self.home_taps.add(path)
                return path
        upgrades = next((p for p in buttons if belongs_to(p, "MetaBottomPanel") and "upgrade" in name_of(p)), None)
        if upgrades and "upgrades" not in self.home_taps:
            self.home_taps.add("upgrades")
            return upgrades
        return next(path for path in buttons if belongs_to(path, "PlayButton"))

    def answer(self, window, buttons, look):
        if window != self.window:
            self.window, self.window_taps, self.fruitless_buys, self.gold_before = window, 0, 0, None
            self.window_since = self.time
            self.typed = set()
        own = [path for path in buttons if belongs_to(path, window)]
        if window == "UpgradesWindow":
            return self.shop(own, buttons, look)
        for path in own:
            if name_of(path) in INPUTS and path not in self.typed:
                self.typed.add(path)
                self.driver(f"tap {path}")
                self.driver(f"type {ANSWER}")
                self.driver("key Return")
                return None
        own = [path for path in own if path not in self.typed]
        onward = [path for path in own if not is_way_out(path)]
        out = [path for path in own if is_way_out(path)]
        if not own:
            return None
        self.window_taps += 1
        if onward and not (self.window_taps > TAPS_BEFORE_LEAVING and out):
            return self.random.choice(onward)
        return out[0]

    def shop(self, own, buttons, look):
        """Buys whatever is offered until the gold no longer goes down, then goes home."""
        gold = next((t["text"] for t in look["texts"] if t["path"].startswith("MetaValuePanel")), None)
        if self.gold_before is not None:
            self.fruitless_buys = 0 if gold != self.gold_before else self.fruitless_buys + 1
        offers = [path for path in own if not is_way_out(path)]
        if not offers and self.time - self.window_since < TAB_PATIENCE:
            return None  # the page is still coming in
        if offers and self.fruitless_buys <= 2 * len(offers):
            self.window_taps += 1
            self.gold_before = gold
            return self.random.choice(offers)
        out = [path for path in own if is_way_out(path)]
        out += [p for p in buttons if belongs_to(p, "MetaBottomPanel") and "home" in name_of(p)]
        return out[0] if out else None

    def tap_on(self, buttons):
        """Taps what a dimmed screen leaves reachable, or, once it has stood still for a moment, the screen
        itself."""
        if min(self.time - self.blind_tap, self.time - self.screen_since) < TUTORIAL_PATIENCE:
            return None
        self.blind_tap = self.time
        choices = [path for path in buttons if not is_way_out(path)
                   and not any(belongs_to(path, control) for control in CONTROLS)]
        ui = [path for path in choices if not path.startswith("RootScene/")]
        if ui or choices:
            return (ui or choices)[0]
        width, height = 540, 1200  # the driver's window
        return (width // 2, height * 6 // 10)


def act(driver):
    """One step of play (see Player.act)."""
    return driver.player.act()


def read_save(data):
    return json.loads((Path(data) / "files" / "state.json").read_text())


def progress(save):
    """What play adds to and nothing takes away: levels won, chests claimed, upgrades bought (the rank, then
    the three counters within it) and the furthest location."""
    game = save["GameData"]
    upgrades = save.get("UpgradesData", {})
    return {"levels won": save["MaxCompletedLevel"],
            "chests claimed": len(game["LocationsRewards"]),
            "upgrades bought": (upgrades.get("CurrentLevel", 0),
                                upgrades.get("AttackLevel", 1) + upgrades.get("HpLevel", 1)
                                + upgrades.get("DefLevel", 1) - 3),
            "furthest location": game["MaxLocationIndex"]}

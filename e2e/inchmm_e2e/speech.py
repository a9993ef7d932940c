# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""What Orca says: Orca started with preferences of its own, speaking through
speech-dispatcher and espeak-ng to ALSA's null device, and its debug log read as it is
written."""
import re
import signal
import subprocess
import time

from .processes import Failure, expect_equal, wait_for

# The key a case presses to learn that Orca has said all that the keys before it made it say:
# it changes no text, and Orca echoes it.
MARKER_KEY = "Shift_L"
MARKER_ECHO = "left shift "

KEY_ECHO = {".": "dot", "/": "slash", "-": "minus"}


class SpeechLog:
    """What Orca spoke, read from its debug file as it is written."""

    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", re.DOTALL)

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def all(self):
        text = self.path.read_text(errors="replace") if self.path.exists() else ""
        # a line break inside an utterance continues the log line with an indent
        return [re.sub(r"\n +", "\n", said) for said in self.UTTERANCE.findall(text)]

    def since_mark(self):
        return self.all()[self.mark :]

    def set_mark(self):
        self.mark = len(self.all())

    def wait_for(self, utterance, what=None):
        """Waits until Orca has said the utterance since the mark, or, for a function, an
        utterance it accepts (what says which)."""
        heard = utterance if callable(utterance) else lambda said: said == utterance
        try:
            wait_for(
                f"Orca to say {what or repr(utterance)}",
                lambda: any(heard(said) for said in self.since_mark()),
            )
        except Failure as failure:
            raise Failure(f"{failure}; said {self.since_mark()!r}") from None


def start_orca(session, home):
    """Starts Orca in the session and returns its speech log, once Orca has said it is on."""
    config = home / ".config" / "speech-dispatcher"
    config.mkdir(parents=True, exist_ok=True)
    (config / "speechd.conf").write_text(
        'AudioOutputMethod "alsa"\n'
        'AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"\n'
        "DefaultModule espeak-ng\n"
    )
    (home / ".asoundrc").write_text("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    preferences = home / ".local" / "share" / "orca"
    preferences.mkdir(parents=True, exist_ok=True)
    # the debug file is block-buffered: have each line written as it comes; no braille
    (preferences / "orca-customizations.py").write_text(
        "import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n"
        "import orca.settings\norca.settings.enableBraille = False\n"
    )
    log = session.work / "orca-debug.log"
    # Orca acts on SIGTERM only at its next event, seconds later: its log is all we need
    session.start(
        ["orca", "--user-prefs", str(preferences), "--debug-file", str(log)],
        stop_signal=signal.SIGKILL,
        stdout=open(session.work / "orca.log", "w"),
        stderr=subprocess.STDOUT,
    )
    speech = SpeechLog(log)
    speech.wait_for("Screen reader on.")
    return speech


def said_before_marker(session):
    """Presses the marker key, waits for its echo, and returns all that Orca said since the
    mark and before the echo."""
    before = len(session.speech.since_mark())
    session.key(MARKER_KEY)
    wait_for(
        "Orca to echo the marker key", lambda: MARKER_ECHO in session.speech.since_mark()[before:]
    )
    said = session.speech.since_mark()
    return said[: before + said[before:].index(MARKER_ECHO)]


def notification(result):
    # Orca ends what it says with a full stop unless it already ends with punctuation
    return f"notification {result}" + ("" if result[-1] in "./" else ".")


def expect_spoken(session, what, expected):
    """Waits until everything expected was said and the marker key's echo has come after it,
    and compares all that was said since the mark, word for word and in order."""
    try:
        wait_for(
            f"Orca to have said {what}",
            lambda: len(session.speech.since_mark()) >= len(expected)
            and expected[-1] in session.speech.since_mark(),
        )
    except Failure as failure:
        raise Failure(
            f"{failure}; expected {expected!r}, " f"said {session.speech.since_mark()!r}"
        ) from None
    expect_equal(f"what Orca said for {what}", said_before_marker(session), expected)
    print(f"Orca, for {what}: {' | '.join(expected)}")


def spoken_by_key(typed, results):
    """What Orca says for each key of a road: its echo, then its result when that is news."""
    said = []
    for key, result in zip(typed, results):
        said.append(
            [KEY_ECHO.get(key, key) + " "] + ([notification(result)] if result is not None else [])
        )
    return said


def spoken_road(typed, results):
    return [line for key in spoken_by_key(typed, results) for line in key]


def type_as_a_person(session, keys, heard=None):
    """One key at a time, as fast as a quick typist. With heard, what Orca is to say for each
    key (its echo, then its result where it has one), each key waits until Orca has said what
    the keys before it made it say: a busy machine slows Orca's answer to each key, and Qt,
    waiting for it, would otherwise hand over two keys at once, of which Orca says one result."""
    said = []
    for index, key in enumerate(keys):
        if heard is not None and said:
            wait_for(
                f"Orca to have said {said[-1]!r}",
                lambda: len(session.speech.since_mark()) >= len(said)
                and said[-1] in session.speech.since_mark(),
            )
        session.type(key)
        if heard is not None:
            said += heard[index]
        time.sleep(0.15)


def expect_no_notification(session, what):
    said = said_before_marker(session)
    if any(line.startswith("notification") for line in said):
        raise Failure(f"{what} made Orca say {said!r}")

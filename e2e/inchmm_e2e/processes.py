# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Starting the processes a case needs, its own X server among them, and ending every one of
them by its PID, also those they left behind and also when the case fails."""
import ctypes
import fcntl
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# How long a wait for an event (a window, a text, a sound) may last before the harness calls it
# missing: a wait ends as soon as its event comes, so this bounds only a failure, and it is long
# enough for a machine with every core busy, where a program takes seconds to show a window.
TIMEOUT = 60.0


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
            if last:
                return last
        except Exception as error:  # the accessibility tree may be mid-update
            last = error
        time.sleep(0.02)
    raise Failure(f"timed out waiting for {what} (last seen: {last!r})")


def expect_equal(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


def private_home(work):
    """A home and XDG folders in the work folder, so that what a session's programs write as
    settings and caches stays there; the environment that names them."""
    home = Path(work) / "home"
    for folder in ("", ".cache", ".config", ".local/share", ".local/state", "runtime"):
        (home / folder).mkdir(parents=True, exist_ok=True)
    (home / "runtime").chmod(0o700)
    return {
        "HOME": str(home),
        "XDG_CACHE_HOME": str(home / ".cache"),
        "XDG_CONFIG_HOME": str(home / ".config"),
        "XDG_DATA_HOME": str(home / ".local/share"),
        "XDG_STATE_HOME": str(home / ".local/state"),
        "XDG_RUNTIME_DIR": str(home / "runtime"),
    }


def xdotool(*arguments):
    result = subprocess.run(
        ["xdotool", *arguments], capture_output=True, text=True, timeout=TIMEOUT
    )
    return result.stdout.strip() if result.returncode == 0 else ""


def window_manager_running():
    from Xlib import display

    connection = display.Display()
    try:
        root = connection.screen().root
        check = root.get_full_property(connection.intern_atom("_NET_SUPPORTING_WM_CHECK"), 0)
        return check is not None and len(check.value) > 0
    finally:
        connection.close()


def start_xvfb(start, work, screen):
    """Starts an X server through start(command, **options) on a display it picks itself
    (-displayfd), and returns that display's name."""
    read_end, write_end = os.pipe()
    start(
        [
            "Xvfb",
            "-displayfd",
            str(write_end),
            "-screen",
            "0",
            screen,
            "-nolisten",
            "tcp",
            "-noreset",
        ],
        pass_fds=(write_end,),
        stderr=open(Path(work) / "xvfb.log", "w"),
    )
    os.close(write_end)
    with os.fdopen(read_end) as reader:
        display = reader.readline().strip()
    if not display:
        raise Failure("Xvfb did not start")
    return f":{display}"


class ProcessSession:
    """The processes a test starts in its work folder, each ended by its PID when the session
    ends, also when starting it failed; subclasses start them in _start_all()."""

    def __init__(self, work):
        self.work = Path(work)
        self.processes = []
        self.env = None  # what the processes get; None: this process's own environment

    def start(self, command, stop_signal=signal.SIGTERM, **options):
        process = subprocess.Popen(command, start_new_session=True, **{"env": self.env, **options})
        process.stop_signal = stop_signal
        self.processes.append(process)
        return process

    def start_window_manager(self):
        # the desktop's own openbox settings, as a user of it has them
        self.start(
            ["openbox", "--config-file", "/etc/xdg/openbox/rc.xml"],
            stderr=open(self.work / "openbox.log", "w"),
        )
        # a window mapped before the manager runs is neither framed nor focused
        wait_for("the window manager", window_manager_running)

    def _start_all(self):
        raise NotImplementedError

    def __enter__(self):
        try:
            self._start_all()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        end_processes(self.processes)


def end_processes(processes):
    """Ends the started processes, newest first, each with its stop signal, and what they left
    behind, by PID."""
    for process in reversed(processes):
        if process.poll() is None:
            try:
                os.killpg(process.pid, getattr(process, "stop_signal", signal.SIGTERM))
            except ProcessLookupError:
                pass
    for process in reversed(processes):
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    end_adopted()


def adopt_orphans():
    """Makes this process the parent of what its children leave behind (the accessibility
    bus launcher starts daemons of its own), so that they are reaped here."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def children():
    """This process's children: those it started and those it adopted."""
    found = set()
    for task in Path(f"/proc/{os.getpid()}/task").iterdir():
        try:
            found.update(int(pid) for pid in (task / "children").read_text().split())
        except OSError:
            pass
    return found


def end_adopted():
    """Ends, by PID, every daemon that a started process left behind (speech-dispatcher, the
    accessibility registry, services the bus started), and reaps it."""
    adopted = children()
    for pid in adopted:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    deadline = time.monotonic() + 3
    while adopted and time.monotonic() < deadline:
        for pid in list(adopted):
            try:
                if os.waitpid(pid, os.WNOHANG)[0] == pid:
                    adopted.discard(pid)
            except ChildProcessError:
                adopted.discard(pid)
        time.sleep(0.05)
    for pid in adopted:
        try:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        except (ProcessLookupError, ChildProcessError):
            pass


def reap_orphans():
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            time.sleep(0.05)


def in_own_pid_namespace(argv):
    """Runs this script again in a PID namespace of its own, where no other Orca of this user
    is seen (Orca refuses to start beside one) and where everything still running ends with
    it. Returns the exit status, or None where namespaces are not allowed."""
    if os.environ.get("INCHMM_E2E_NAMESPACE"):
        return None
    unshare = shutil.which("unshare")
    if unshare is None:
        return None
    options = ["--pid", "--mount-proc", "--fork", "--kill-child"]
    if os.geteuid() != 0:
        options = ["--user", "--map-root-user"] + options
    probe = subprocess.run([unshare, *options, "true"], capture_output=True)
    if probe.returncode != 0:
        return None
    environment = dict(os.environ, INCHMM_E2E_NAMESPACE="1")
    return subprocess.run([unshare, *options, sys.executable, *argv], env=environment).returncode


_held_locks = []


def hold_machine_lock(name):
    """Waits until no other process of this machine holds the lock of that name, then holds it
    until this process ends. The lock is a file of the temporary folder; the kernel lets it go
    when its holder ends, however it ends."""
    lock = open(Path(tempfile.gettempdir()) / f"{name}.lock", "a")
    fcntl.flock(lock, fcntl.LOCK_EX)
    _held_locks.append(lock)


def other_process_running(name):
    """Whether this user runs a process of that name."""
    for process in Path("/proc").iterdir():
        try:
            if (
                process / "comm"
            ).read_text().strip() == name and process.stat().st_uid == os.getuid():
                return True
        except OSError:
            pass
    return False


def run_case(case, make_session, body):
    """Runs body(session) in a session made in a temporary folder, and returns the seconds it
    took; on a failure, prints it with the session's logs and exits, as a failed test."""
    adopt_orphans()
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as work:
        try:
            with make_session(work) as session:
                body(session)
        except Failure as failure:
            print(f"FAILED {case}: {failure}", file=sys.stderr)
            for log in sorted(Path(work).glob("*.log")):
                print(f"--- {log.name}\n{log.read_text(errors='replace')[-3000:]}", file=sys.stderr)
            print("0 passed, 1 failed")
            sys.exit(1)
        finally:
            reap_orphans()
    return time.monotonic() - started

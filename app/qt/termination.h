// SPDX-FileCopyrightText: 2026 The inchmm developers
// SPDX-License-Identifier: MIT
#pragma once

// Ends the event loop normally when the session asks the program to stop (SIGTERM, SIGINT,
// SIGHUP), so that it exits with status 0 as if its window had been closed.
void QuitOnTerminationSignals();

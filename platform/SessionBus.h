#pragma once

namespace platform {

// Looks for the session bus before anything else starts. When the address the
// process was given cannot be reached (a socket that is missing, a folder, an
// address that does not parse), the process forgets it: the web engine's sandbox
// then starts no bus proxy (whose launch aborts the process, or leaves files behind,
// on such addresses), and the bus is looked for where it would be without an address.
// When none is found, everything that would use it quietly does without. Answers
// whether a bus is there. Call it before the toolkit, the application object or the
// web engine starts, while no other thread runs.
bool useSessionBusIfReachable();

}  // namespace platform

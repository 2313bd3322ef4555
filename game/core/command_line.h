// The program's command line:
//
//   duravu-to-vantrel [--level NAME] [--test-run SET LEVEL] [FILE.ru3replay ...]
//
// --level starts a game in the named level at once, before the main screen
// waits for Play (which leads into "Ante Room ll"). --test-run asks for the
// level editor's test run of LEVEL from the custom set SET, named as the
// level chooser names it ("Sample") or by its folder's name
// ("Sample.ru3levels"). Files named play as replays (the open-documents
// request). Start-up hands the requests to the program's event handlers.
#pragma once

// Takes the words of the command line as requests. 0 when the program goes
// on; else the status to end with, the fault said on standard error.
int TakeCommandLine(int argc, char** argv);

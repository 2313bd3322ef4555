// The application's own resources beside the data packages: the fonts of
// "Resources/Fonts" (free faces under the names the game asks for) and the
// resource file "Resources/Duravu to Vantrel.rsrc" with the 8-bit colour
// tables 'clut' 128 (the main colour table) and 133 (the base of the
// brightness tables).
#pragma once

#include <string>

void WriteApplicationResources(const std::string& dataFolder, std::string* problems);
// Every face opens with FreeType; both colour tables read back through the
// program's reader with every entry as written.
void CheckApplicationResources(const std::string& dataFolder, std::string* problems);

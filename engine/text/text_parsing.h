// Splitting a URL into its parts and finding tags in markup text.
#pragma once

// Splits `url` in place (writing 0 bytes) into scheme://user:password@host:port
// /path?query#fragment and stores each part through its pointer when that is
// not nil; an absent part is stored as nil. Returns 1.
int ParseUrl(char* url, char** scheme, char** host, char** port, char** user, char** password, char** path,
             char** query, char** fragment);

// The name of the next opening tag: splits the text at "<" with the C
// library's tokenizer (a nil text continues the previous split), skips closing
// tags and pieces without ">", ends the name at its ">" and sets *rest (when
// given) to the text after it. Nil when no tag is left.
char* FindTags(char* text, char** rest);

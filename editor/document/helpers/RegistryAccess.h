#pragma once
// Default values of sub-keys under HKEY_CLASSES_ROOT, for the single-instance hand-over.

// Creates or opens the key and sets its sub-key's default value; 1 done, 0 failed (with a
// warning on the debugger output).
int RegistrySetValue(const char* key, const char* valueName, const char* text);
// Reads the sub-key's default value into the buffer; 1 done, 0 failed (warning as above).
int RegistryQueryValue(const char* key, const char* valueName, char* buffer, int size);
// Formats with one argument by the wsprintf rules and sends the text to the debugger output.
void DebugPrint(const char* format, const char* argument);

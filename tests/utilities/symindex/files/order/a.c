int a_first;
int a(void) { return 0; }

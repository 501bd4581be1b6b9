int b_first;
int b(void) { return 0; }

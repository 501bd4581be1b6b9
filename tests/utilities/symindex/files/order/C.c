int C_upper(void) { return 0; }

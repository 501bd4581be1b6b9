int before;
int body(void) {
  if (x) {
    return 1;
  }

int before;
int init[] = { 1,

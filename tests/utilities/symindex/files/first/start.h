#define FIRST 1
int second;

int before;
int params(int a,

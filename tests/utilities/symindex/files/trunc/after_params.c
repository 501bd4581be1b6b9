int before;
int f(int a) 
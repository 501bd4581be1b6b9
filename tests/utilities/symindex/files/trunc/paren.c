int before;
int (
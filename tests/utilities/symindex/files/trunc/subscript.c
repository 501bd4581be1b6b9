int before;
int subscript[10
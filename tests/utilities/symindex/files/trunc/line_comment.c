int before;
// open line comment
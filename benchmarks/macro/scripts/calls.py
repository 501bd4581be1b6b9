n = 0
s = "counting"
for a in range(1000):
    for b in range(1000):
        n = n + len(s)
        if s == "counting":
            n += 1
n = (n + 32768) % 65536 - 32768
print(f"1000 1000 {n}")

n = 0
s = ""
t = "abcdefgh"
for i in range(1000):
    for j in range(1000):
        s += t
        if len(s) >= 1000:
            n += 1
            s = ""
print(f"{n} {len(s)}")

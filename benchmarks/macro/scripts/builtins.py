hits = 0
longest = 0
t = ""
for i in range(1000):
    for j in range(100):
        s = "%d-%d" % (i, j)
        if len(s) > longest:
            longest = len(s)
        if s == "500-50":
            hits += 1
        t = s
        t = t + "x"
        t = t.upper()
print(f"{hits} {longest} {t}")

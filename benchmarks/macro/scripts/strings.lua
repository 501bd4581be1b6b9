local n, s, t = 0, "", "abcdefgh"
for i = 0, 999 do
  for j = 0, 999 do
    s = s .. t
    if #s >= 1000 then
      n = n + 1
      s = ""
    end
  end
end
print(string.format("%d %d", n, #s))

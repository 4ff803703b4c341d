// Answers the network tests on a free loopback port, printed as the first line of standard output.
const http = require("http");
const { Server } = require("socket.io");

const server = http.createServer();
const io = new Server(server, { path: "/socket.io/" });

io.on("connection", (socket) => {
  const { token, game } = socket.handshake.query;
  socket.on("whoami", () => socket.emit("whoami", { token, game }));
  // The reply to a message is an event of the same name.
  socket.on("chat", (...args) => socket.emit("chat", ...args));
  socket.on("echo", (...args) => {
    const ack = typeof args[args.length - 1] === "function" ? args.pop() : null;
    if (ack) ack(...args);
  });
  socket.on("res", (text) => socket.emit("res", `heard ${text}`));
  socket.on("bytes", (data) => socket.emit("bytes", { size: data.length, back: Buffer.from(data).reverse() }));
  socket.on("leave", () => socket.disconnect(true));
});

server.listen(0, "127.0.0.1", () => console.log(server.address().port));
// The test that started the server closes its input when it is done with it.
process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
